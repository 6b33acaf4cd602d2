#pragma once
// The backends the game runs on: the headless runner (scripts, tests, CI) and the desktop window
// (SDL2, OpenGL, OpenAL). Only this folder touches the operating system's window, GL and audio.
