#pragma once
// The host's floating-point setting as the fp commands read and set it: the
// x87 control word and MXCSR.
#include <cstdint>
#include <cstdio>
#include <string>

// MXCSR's six exception flags (bits 0-5); its masks are bits 7-12.
constexpr uint32_t kSseExceptionFlags = 0x3F;

// The setting compared: the whole x87 control word, and MXCSR but for its
// six exception flags, which the host's own code in a callback may raise.
struct FpControl {
    uint16_t x87 = 0;
    uint32_t mxcsr = 0;
    bool operator==(const FpControl& other) const {
        return x87 == other.x87 &&
               (mxcsr & ~kSseExceptionFlags) == (other.mxcsr & ~kSseExceptionFlags);
    }
    bool operator!=(const FpControl& other) const { return !(*this == other); }
};

inline FpControl ReadFpControl() {
    FpControl control;
    __asm__ __volatile__("fnstcw %0" : "=m"(control.x87));
    __asm__ __volatile__("stmxcsr %0" : "=m"(control.mxcsr));
    return control;
}

// Makes `control` the setting, with no exception flag left raised on either
// unit, so an unmasked one cannot trap at the next instruction.
inline void LoadFpControl(const FpControl& control) {
    const uint32_t mxcsr = control.mxcsr & ~kSseExceptionFlags;
    __asm__ __volatile__("fnclex");
    __asm__ __volatile__("fldcw %0" : : "m"(control.x87));
    __asm__ __volatile__("ldmxcsr %0" : : "m"(mxcsr));
}

// The exception flags raised on the x87 (status word bits 0-5) and in
// MXCSR, in one word: the x87's low, MXCSR's shifted by 8.
inline uint32_t ReadFpFlags() {
    uint16_t status = 0;
    uint32_t mxcsr = 0;
    __asm__ __volatile__("fnstsw %0" : "=m"(status));
    __asm__ __volatile__("stmxcsr %0" : "=m"(mxcsr));
    return (status & 0x3Fu) | (mxcsr & kSseExceptionFlags) << 8;
}

inline std::string ControlText(const FpControl& control) {
    char text[40];
    std::snprintf(text, sizeof text, "cw=%04x mxcsr=%08lx", unsigned(control.x87),
                  static_cast<unsigned long>(control.mxcsr));
    return text;
}

// Inside a call back into the host the host's own setting `host` must be in
// force: each check is counted, and so is each one that found another.
struct HostSettingChecks {
    FpControl host;
    int64_t checks = 0;
    int64_t mismatches = 0;

    // True when the host's setting holds; otherwise false with `now` set.
    bool Hold(FpControl& now) {
        ++checks;
        now = ReadFpControl();
        if (now == host) return true;
        ++mismatches;
        return false;
    }
};
