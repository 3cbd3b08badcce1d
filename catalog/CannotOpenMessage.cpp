#include "catalog/CannotOpenMessage.h"

#include <string>

void ShowCannotOpenFile(Plugin& plugin, const char* fileName) {
    // Text 202 ends in a space, so the name follows it directly.
    const std::string text = std::string(plugin.texts.Get(textCannotOpenFile)) + fileName;
    plugin.platform.ShowErrorMessage(text.c_str(), plugin.texts.Get(textError));
}
