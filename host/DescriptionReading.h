#pragma once
// A star description from GetObjectStrings made readable for a person:
// lines split at code 0, Symbol-font keys (after code 2) as Greek letters,
// a superscript (code 3) marked with "^", codes 1 and 4 dropped, and the
// rest converted from the ANSI code page to UTF-8.
#include <string>
#include <vector>

std::vector<std::string> ReadableDescriptionLines(const std::string& text);

// The lines of coded text (a description, a name and designation), split at
// the end-of-line code with their other codes kept. A text cut short, without
// its last end-of-line code, still gives its last line; an empty text none.
std::vector<std::string> CodedLines(const std::string& text);

// One line of such text (a chart label, say) made readable the same way;
// the proper-name codes 5 and 6 are dropped too.
std::string ReadableLine(const std::string& line);

// The coded text in a buffer of `sizeBytes` that GetObjectStrings filled
// after it was zeroed: its lines up to the first empty one, each with its
// end-of-line code (the last one may lack it where the buffer ends).
std::string DescriptionInBuffer(const char* buffer, size_t sizeBytes);
