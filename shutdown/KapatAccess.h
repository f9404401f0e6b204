#pragma once
// The text the bell program gives the shutdown program as its only argument, so that the
// shutdown program knows who started it. The same in both programs.
inline constexpr char KapatAccessText[] = "29.10.1923";
