#pragma once
// Where the allocations of chosen frames come from: while armed, every allocation's call stack is
// kept; the frames worth keeping are added to a tally, and `print` names the commonest stacks
// through addr2line. A tool to find a figure's cause, not part of any figure: include it after
// bench/allocation_counter.h, in one source.
#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vid {

class AllocationTrace {
public:
    AllocationTrace() {
        void* warm[4];
        backtrace(warm, 4);  // the first call loads the unwinder, which allocates
    }

    // Keeps the stack of every allocation from now until `disarm`.
    void arm() {
        count_ = 0;
        current = this;
        allocation_watch = [] { current->record(); };
    }
    void disarm() { allocation_watch = nullptr; }
    // Adds the stacks kept since `arm` to the tally (a steady frame), or drops them.
    void keep(bool steady) {
        if (!steady) return;
        ++frames_;
        const int kept = std::min(count_, int(per_frame));
        for (int i = 0; i < kept; ++i)
            ++tally_[std::vector<void*>(stacks_[i].pc.begin(), stacks_[i].pc.begin() + stacks_[i].depth)];
        lost_ += count_ - kept;
    }

    // The commonest stacks of the tallied frames, each with its allocations per frame. Stacks are
    // cut at the engine's frame (or the script runner): the same allocation reached from two
    // walkthrough commands is one.
    void print(const char* title, std::size_t how_many = 16) {
        std::fprintf(stderr, "\n== allocations in %ld steady frames of %s ==\n", frames_, title);
        if (lost_ > 0) std::fprintf(stderr, "(%ld allocations past %zu a frame were not traced)\n", lost_, per_frame);
        const std::map<void*, std::string> names = resolve();
        std::map<std::string, long> merged;
        for (const auto& [stack, n] : tally_) {
            std::string text;
            for (void* pc : stack) {
                const auto it = names.find(pc);
                const std::string& line = it != names.end() ? it->second : "    ?\n";
                text += line;
                if (line.find("vid::Engine::frame(") != std::string::npos ||
                    line.find("vid::run_script(") != std::string::npos)
                    break;
            }
            merged[text] += n;
        }
        std::vector<std::pair<long, const std::string*>> order;
        for (const auto& [text, n] : merged) order.push_back({n, &text});
        std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (std::size_t i = 0; i < std::min(how_many, order.size()); ++i)
            std::fprintf(stderr, "-- %.3f a frame (%ld in all)\n%s",
                         double(order[i].first) / double(std::max(1L, frames_)), order[i].first,
                         order[i].second->c_str());
        tally_.clear();
        frames_ = lost_ = 0;
    }

private:
    static constexpr std::size_t per_frame = 256, max_depth = 32, skipped = 2;  // the watch, operator new
    struct Stack {
        std::array<void*, max_depth> pc{};
        int depth = 0;
    };
    static inline AllocationTrace* current = nullptr;

    void record() {
        if (count_ < int(per_frame)) {
            void* pc[max_depth + skipped];
            const int n = backtrace(pc, int(max_depth + skipped));
            Stack& s = stacks_[std::size_t(count_)];
            s.depth = std::max(0, n - int(skipped));
            std::copy(pc + skipped, pc + skipped + s.depth, s.pc.begin());
        }
        ++count_;
    }

    // Every address of the tally by name: the game's own through one addr2line run (a
    // position-independent executable: offsets from its base), library ones by their symbol.
    std::map<void*, std::string> resolve() const {
        std::map<void*, std::string> names;
        std::vector<void*> own;
        for (const auto& [stack, n] : tally_)
            for (void* pc : stack) {
                if (names.count(pc)) continue;
                Dl_info info{};
                if (dladdr(pc, &info) == 0 || !info.dli_fname) {
                    names[pc] = "    ?\n";
                } else if (std::string(info.dli_fname).find(".so") != std::string::npos) {
                    names[pc] =
                        std::string("    ") + (info.dli_sname ? info.dli_sname : "?") + " in " + info.dli_fname + "\n";
                } else {
                    names[pc] = "";
                    own.push_back(pc);
                }
            }
        if (own.empty()) return names;
        Dl_info base{};
        dladdr(own.front(), &base);
        char list[] = "/tmp/allocation_trace_XXXXXX";
        const int fd = mkstemp(list);
        if (fd < 0) return names;
        if (FILE* f = fdopen(fd, "w")) {
            // The return address points past the call: step back into it.
            for (void* pc : own)
                std::fprintf(f, "0x%lx\n",
                             (unsigned long)(static_cast<char*>(pc) - static_cast<char*>(base.dli_fbase) - 1));
            std::fclose(f);
        }
        const std::string command = "addr2line -C -f -i -p -a -e /proc/" + std::to_string(getpid()) + "/exe < " + list;
        if (FILE* p = popen(command.c_str(), "r")) {
            char buf[8192];
            std::size_t next = 0;
            while (std::fgets(buf, sizeof buf, p)) {
                const std::string line = buf;
                if (line.rfind("0x", 0) == 0 && line.find(": ") != std::string::npos) {
                    if (next < own.size()) names[own[next++]] = "    " + line.substr(line.find(": ") + 2);
                } else if (next > 0) {
                    names[own[next - 1]] += "      " + line;
                }
            }
            pclose(p);
        }
        std::remove(list);
        return names;
    }

    std::array<Stack, per_frame> stacks_{};
    int count_ = 0;
    std::map<std::vector<void*>, long> tally_;
    long frames_ = 0, lost_ = 0;
};

}  // namespace vid
