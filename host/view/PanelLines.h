#pragma once
// The description panel's lines: each coded line of the plug-in's text (as
// GetObjectStrings writes it) cut at its "; " separators into pieces no
// wider than the panel. A piece after the first is indented and starts in
// the face and size that were in force where the line was cut. Portable: the
// widths come from `measure`.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using CodedTextWidth = std::function<int32_t(const std::string& coded)>;

std::vector<std::string> WrappedCodedLine(const std::string& line, int32_t widthPx,
                                          const CodedTextWidth& measure);
