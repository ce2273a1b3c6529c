#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

// Why Qt could not start the platform plugin `name` (without its options),
// found out without loading it: Qt aborts when the plugin is missing, and
// so do the plugins that drive a display device when there is none.
// Nothing when Qt can be left to try. `extraDirectory` is one more folder
// of platform plugins, as -platformpluginpath names one.
std::optional<std::string> platformPluginProblem(std::string_view name, std::string_view options,
                                                 const std::optional<std::string>& extraDirectory);

} // namespace ostrel
