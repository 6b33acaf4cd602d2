#!/usr/bin/env python3
"""Attacks a built game the way a hostile tester would, and counts what broke.

  tools/attack.py content N   N runs of the splash and menu on mutated copies of their files
  tools/attack.py kills N     N runs killed at random moments while they write the store
  tools/attack.py scripts N   N random and hostile play scripts
  tools/attack.py all N       all three

Options: --game PATH (default build/vidiru; a sanitizer build finds more), --jobs J (default 4),
--seed S. A crash (a signal, a sanitizer report), a hang, a damaged or reset store, or a run
that ends 0 after a scene was refused is a failure; the cases are kept under /tmp for a look.
Not a test: it takes minutes.
"""
import argparse
import concurrent.futures
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
CONTENT = os.path.join(ROOT, "content")
TONE = os.path.join(ROOT, "tests", "fixtures", "audio", "tone.ogg")

# The files the splash and the main menu read.
MENU_FILES = [
    "scenes/splash_screen.json", "scenes/scene_menu_utama.json", "scenes/build.json",
    "prefabs/menu_tombol.json", "links.json",
]
MENU_WIDGETS = [
    "Button_new_game", "Button_try_another_ending", "Button_pilih_bahasa", "Button_coba_game_lain",
    "Button_support_me", "Button_exit_game", "Button_bahasa_0", "Button_bahasa_3", "Button_bahasa_6",
    "Button_bahasa_back", "Button_support_back", "Button_lanjut_play", "Button_cancel_play",
    "Dropdown_reset_skenario", "Button_lanjut_skenario_bug", "tombol_reset", "Button_delete",
    "Button_cancel_reset", "Button_ok_rating", "Button_later_rating", "Button_refusal_menu",
    "Button_refusal_quit", "Button_test_3",
]
TOKENS = ['{', '}', '[', ']', '"', ',', ':', '-1', '1e999', '99999999999999999999', 'null', 'true',
          '"\\u0000"', '\xff\xfe', '[' * 400, '{"a":' * 300, '-0', 'NaN', '"../../etc/passwd"']

failures = []


def mutate(data, rnd):
    data = bytearray(data)
    for _ in range(rnd.randint(1, 4)):
        kind = rnd.randrange(6)
        at = rnd.randrange(len(data) + 1)
        if kind == 0 and data:
            data[min(at, len(data) - 1)] = rnd.randrange(256)
        elif kind == 1:
            del data[at:at + rnd.randint(1, 200)]
        elif kind == 2:
            src = rnd.randrange(len(data) + 1)
            data[at:at] = data[src:src + rnd.randint(1, 300)]
        elif kind == 3:
            data[at:at] = rnd.choice(TOKENS).encode("utf-8", "surrogateescape")
        elif kind == 4:
            del data[at:]
        else:
            # A number in place of a number.
            digits = [i for i in range(len(data)) if chr(data[i]).isdigit()]
            if digits:
                i = rnd.choice(digits)
                data[i:i + 1] = rnd.choice([b"-1", b"1e40", b"4294967296", b"0.5", b"-999999"])
    return bytes(data)


def run(cmd, timeout, stdin=None):
    start = time.time()
    try:
        p = subprocess.run(cmd, input=stdin, capture_output=True, timeout=timeout)
        return p.returncode, p.stdout.decode("utf-8", "replace"), p.stderr.decode("utf-8", "replace"), time.time() - start
    except subprocess.TimeoutExpired:
        return "hang", "", "", timeout


def sanitizer_report(err):
    return "ERROR: AddressSanitizer" in err or "runtime error:" in err or "LeakSanitizer" in err


def classify(rc, err, log, case):
    if rc == "hang":
        return "hang"
    if isinstance(rc, int) and rc < 0 or sanitizer_report(err):
        return "crash"
    refused = "cannot be played" in log or "cannot start in scene" in err or " refused: " in log
    if rc == 0 and refused:
        return "ends 0 on a refused scene"
    return {0: "ran", 1: "refused", 2: "refused"}.get(rc, "status %s" % rc)


def content_case(game, seed):
    rnd = random.Random(seed)
    work = tempfile.mkdtemp(prefix="attack-content-")
    content = os.path.join(work, "content")
    shutil.copytree(CONTENT, content)
    if rnd.random() < 0.25:
        # A damaged Ogg clip the menu uses (a file beats the recipe of the same name).
        with open(TONE, "rb") as f:
            bad = mutate(f.read(), rnd)
        with open(os.path.join(content, "audio", rnd.choice(["menu_klik", "menu_lagu", "menu_glitch_1"]) + ".ogg"), "wb") as f:
            f.write(bad)
    else:
        name = rnd.choice(MENU_FILES)
        path = os.path.join(content, name)
        with open(path, "rb") as f:
            data = f.read()
        with open(path, "wb") as f:
            f.write(mutate(data, rnd))
    log = os.path.join(work, "log.txt")
    rc, _, err, _ = run([game, "--headless", "--content", content, "--store", os.path.join(work, "store.json"),
                         "--log", log, "--frames", "720"], 60)
    text = open(log, errors="replace").read() if os.path.exists(log) else ""
    verdict = classify(rc, err, text, work)
    if verdict in ("ran", "refused"):
        shutil.rmtree(work, ignore_errors=True)
    return verdict, work


def store_ok(path):
    """The store is missing or a whole JSON object; never a damaged file set aside."""
    folder = os.path.dirname(path)
    if any(".damaged-" in n for n in os.listdir(folder)):
        return "damaged copy set aside"
    if not os.path.exists(path):
        return None
    try:
        doc = json.load(open(path))
    except ValueError:
        return "store not valid JSON"
    if not isinstance(doc, dict):
        return "store not an object"
    if doc.get("id_player") and doc.get("mouse_sensitivity") != 25:
        return "seeded without its values"
    return None


def kill_case(game, seed):
    rnd = random.Random(seed)
    work = tempfile.mkdtemp(prefix="attack-kill-")
    store = os.path.join(work, "store.json")
    lines = ["store set counter int %d\nstore set text string %s\n" % (i, "x" * (i % 300)) for i in range(1, 4000)]
    script_path = os.path.join(work, "script.txt")
    with open(script_path, "w") as f:
        f.write("frames 1\n" + "".join(lines))
    for round_ in range(5):
        # Some rounds start from a wiped store, so the kill also lands in first-run seeding.
        if round_ == 2:
            subprocess.run([game, "--headless", "--store", store, "--script", "-"], input=b"store clear\n",
                           capture_output=True)
        p = subprocess.Popen([game, "--headless", "--store", store, "--script", script_path],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # The start (seeding included) takes about 0.3 s, then each write about 10 ms.
        time.sleep(rnd.uniform(0.05, 1.5))
        p.send_signal(signal.SIGKILL)
        p.wait()
        problem = store_ok(store)
        if problem:
            return problem, work
    # The next start seeds what a kill interrupted and finds a whole store.
    rc, _, err, _ = run([game, "--headless", "--store", store, "--frames", "2"], 30)
    problem = store_ok(store) or (None if rc == 0 else "next start ended %s: %s" % (rc, err[-300:]))
    if not problem and not json.load(open(store)).get("id_player"):
        problem = "next start did not seed"
    if problem:
        return problem, work
    shutil.rmtree(work, ignore_errors=True)
    return "held", work


def random_script(rnd):
    """Mostly a monkey's input (pointer, touches, keys, waits, store writes, operations called with
    odd numbers), which keeps the run going; the hostile lines come last, since the first line that
    fails ends a run."""
    out = ["store set id_player string asd", "load scene_menu_utama", "frames 1"]
    for _ in range(rnd.randint(10, 60)):
        k = rnd.randrange(10)
        if k == 0:
            out.append("wait %s" % rnd.choice(["0.1", "0.5", "1", "2.1", "4.2"]))
        elif k == 1:
            out.append("frames %s" % rnd.choice(["1", "2", "10", "30"]))
        elif k in (2, 3):
            out.append("mouse move %d %d" % (rnd.randint(0, 1279), rnd.randint(0, 719)))
            out.append("mouse down left")
            out.append("frames 1")
            out.append("mouse up left")
        elif k == 4:
            out.append("press %s" % rnd.choice(["Space", "Escape", "E", "G", "J", "T", "O", "P"]))
        elif k == 5:
            i = rnd.randint(0, 3)
            out.append("touch down %d %d %d" % (i, rnd.randint(0, 1279), rnd.randint(0, 719)))
            out.append("touch move %d %d %d" % (i, rnd.randint(-50, 1400), rnd.randint(-50, 800)))
            out.append("frames 1")
            out.append("touch up %d" % i)
        elif k == 6:
            op = rnd.choice(["fungsi_tombol_test_main_menu", "munculkan_peringatan", "fungsi_pilih_sesuai_bahasanya",
                             "ganti_material", "ganti_animasi", "ganti_glitch", "OpenURL"])
            out.append("call sc_main_menu.%s %s" % (op, rnd.choice(["0", "1", "-1", "3", "7", "99", "2147483647"])))
        elif k == 7:
            out.append("store set %s %s" % (rnd.choice(["id_bahasa", "nama_scene", "mouse_sensitivity", "id_cekpoin",
                                                        "sudah_tamat", "sudah_rating", "demo"]),
                                            rnd.choice(["int -1", "int 7", "int 2147483647", "string scene_panti",
                                                        "string ../../x.json", "string /etc/passwd.json", "int 1",
                                                        "string ya"])))
        elif k == 8:
            out.append(rnd.choice(["load scene_menu_utama", "print scene", "print refused",
                                   "print pointer", "print store nama_scene"]))
        else:
            field = rnd.choice(["sc_main_menu.id_dropdown", "sc_main_menu.time_peralpa", "sc_main_menu.id_play",
                                "sc_isi_dialog_terjemahan_lain.array_text_terjemahan", "Dropdown.options"])
            value = ['["a"]', '[]', '["a", "b", "c"]'] if field.endswith(("terjemahan", "options")) else ['-1', '99', '3']
            out.append("set %s %s" % (field, rnd.choice(value)))
    out.append(rnd.choice([
        "x" * 70000, "\ufeffprint scene", "expect quit", "expect scene == x", "wait 1e20", "frames -5",
        "frames 1000000000000", "call sc_main_menu.fungsi_tombol_test_main_menu " + "[" * 60000,
        "set Dropdown.options " + "[" * 60000, "load ../x", "load /tmp/nothing.json", "click Nobody", "print"]))
    return ("\n".join(out) + "\n").encode("utf-8", "replace")


def script_case(game, seed):
    rnd = random.Random(seed)
    work = tempfile.mkdtemp(prefix="attack-script-")
    script = random_script(rnd)
    with open(os.path.join(work, "script.txt"), "wb") as f:
        f.write(script)
    device = rnd.choice(["desktop", "handheld"])
    rc, _, err, _ = run([game, "--headless", "--device", device, "--store", os.path.join(work, "store.json"),
                         "--script", os.path.join(work, "script.txt")], 120)
    if rc == "hang":
        return "hang", work
    if (isinstance(rc, int) and rc < 0) or sanitizer_report(err):
        return "crash", work
    shutil.rmtree(work, ignore_errors=True)
    if rc == 1:
        # How far it got: the hostile last line, or earlier (a quit, a refused scene).
        total = script.count(b"\n")
        at = [int(m) for m in re.findall(r"script\.txt:(\d+): ", err)]
        return ("failed its last line" if at and at[-1] == total else "failed earlier"), work
    return {0: "passed", 2: "refused"}.get(rc, "status %s" % rc), work


def attack(name, case, game, n, jobs, seed):
    counts = {}
    kept = []
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for verdict, work in pool.map(lambda i: case(game, seed * 100003 + i), range(n)):
            counts[verdict] = counts.get(verdict, 0) + 1
            if os.path.exists(work):
                kept.append((verdict, work))
    print("%s: %d runs: %s" % (name, n, ", ".join("%s %d" % kv for kv in sorted(counts.items()))))
    for verdict, work in kept:
        print("  %s: %s" % (verdict, work))
    bad = {"crash", "hang", "ends 0 on a refused scene"}
    return [v for v in counts if v in bad or name == "kills" and v != "held"]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("what", choices=["content", "kills", "scripts", "all"])
    ap.add_argument("n", type=int)
    ap.add_argument("--game", default=os.path.join(ROOT, "build", "vidiru"))
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--seed", type=int, default=1)
    a = ap.parse_args()
    cases = {"content": content_case, "kills": kill_case, "scripts": script_case}
    bad = []
    for name in (cases if a.what == "all" else [a.what]):
        bad += attack(name, cases[name], a.game, a.n, a.jobs, a.seed)
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
