#pragma once

#include <array>
#include <string_view>

namespace varnok::texts {

inline constexpr std::string_view appTitle = "Varnok";

inline constexpr std::string_view inputError = "温馨提示：参数输入有误或参数输入不全。";
inline constexpr std::string_view supportRatioOutOfRange =
    "温馨提示：玻璃支撑孔边尺寸超出范围，无法计算。";
inline constexpr std::string_view aspectRatioOutOfRange =
    "温馨提示：玻璃长宽比尺寸超出范围，请按单向板计算。";

inline constexpr std::string_view stiffnessAcceptable = "玻璃刚度合格，挠度≤";
inline constexpr std::string_view stiffnessNotAcceptable = "玻璃刚度不合格，挠度>";

// Shown in the system's message box when the window or one of its controls cannot be made, on a
// line above the system's own description of the error; not a message of a run.
inline constexpr std::string_view windowNotCreated = "无法创建窗口。";

// The web page's own, in place of Form1 where it cannot start in the browser: the first line, then
// one reason on a second: the browser runs none of the page's script (too old to read it, or its
// scripts are turned off), it has no WebAssembly, or the start failed, followed by the browser's
// own description of the error.
inline constexpr std::string_view pageNotStarted = "计算器无法在此浏览器中启动。";
inline constexpr std::string_view pageScriptNotRun =
    "此浏览器无法运行本页的脚本：浏览器版本过旧，或已禁用脚本。";
inline constexpr std::string_view pageWithoutWebAssembly =
    "此浏览器不支持 WebAssembly，或已将其禁用。";
inline constexpr std::string_view pageStartError = "启动时出错：";

// Every text a run can show besides numbers: the three messages and the two verdicts.
inline constexpr std::array<std::string_view, 5> shownByRuns{
    inputError, supportRatioOutOfRange, aspectRatioOutOfRange, stiffnessAcceptable,
    stiffnessNotAcceptable};

}  // namespace varnok::texts
