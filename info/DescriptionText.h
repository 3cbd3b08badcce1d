#pragma once
// The fixed buffer in which a star's description is built, line by line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "plugin/HostVocabulary.h"

constexpr size_t kDescriptionMax = 255;

// Characters that do not fit are dropped and the building goes on. Finish
// makes sure the host never receives an unterminated line: a line cut at the
// end of the buffer gets a code 0 as the last character.
class DescriptionText {
public:
    void Append(char c) {
        if (length_ < kDescriptionMax) text_[length_++] = c;
        else cut_ = true;
    }
    void Append(const char* text, size_t count) {
        for (size_t i = 0; i < count; ++i) Append(text[i]);
    }
    void Append(const char* text) {
        for (; *text; ++text) Append(*text);
    }
    void Append(const std::string& text) { Append(text.data(), text.size()); }
    void EndLine() { Append(kCodeEndLine); }

    // Closes a line that the end of the buffer cut, and returns the number of
    // lines that end inside the text.
    int32_t Finish() {
        if (cut_ && text_[kDescriptionMax - 1] != kCodeEndLine)
            text_[kDescriptionMax - 1] = kCodeEndLine;
        int32_t lines = 0;
        for (size_t i = 0; i < length_; ++i)
            if (text_[i] == kCodeEndLine) ++lines;
        return lines;
    }

    const char* Data() const { return text_; }
    size_t Length() const { return length_; }

private:
    char text_[kDescriptionMax] = {};
    size_t length_ = 0;
    bool cut_ = false;
};
