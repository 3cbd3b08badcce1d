// The x87 and SSE control state around the host's calls. Out of line on
// purpose: a call is a barrier the compiler does not move arithmetic across,
// and by the calling convention the x87 register stack is empty at it, so
// fnstenv and fldenv save and restore no live register.
#include "plugin/FloatingPointControl.h"

namespace {

// The plug-in's own setting. x87: all six exceptions masked (bits 0-5), the
// reserved bit 6 that reads as one, 64-bit precision (bits 8-9: 11) and
// round to nearest (bits 10-11: 00). MXCSR: all six masked (bits 7-12),
// round to nearest (bits 13-14: 00), flush-to-zero (bit 15) and
// denormals-are-zero (bit 6) off, no flag raised. The x87's default as
// fninit leaves it and what the MinGW runtime starts a program with: the
// setting the tests' expected values were made under.
constexpr unsigned short kPluginX87Control = 0x037F;
constexpr unsigned int kPluginMxcsr = 0x1F80;

// The innermost entry running, or null.
PluginFloatingPoint* innermostEntry = nullptr;

#if defined(__i386__) || defined(__x86_64__)

void SaveHost(unsigned char (&x87)[28], unsigned int& mxcsr) {
    // fnstenv also masks every x87 exception, until the plug-in's setting.
    __asm__ __volatile__("fnstenv %0" : "=m"(x87) : : "memory");
    __asm__ __volatile__("stmxcsr %0" : "=m"(mxcsr) : : "memory");
}

void RestoreHost(const unsigned char (&x87)[28], unsigned int mxcsr) {
    // The host's own status word comes back with its control word, so no
    // flag raised under the plug-in's masks is left to trap at the host's
    // next x87 instruction.
    __asm__ __volatile__("fldenv %0" : : "m"(x87) : "memory");
    __asm__ __volatile__("ldmxcsr %0" : : "m"(mxcsr) : "memory");
}

void EnterPluginSetting() {
    const unsigned short control = kPluginX87Control;
    const unsigned int mxcsr = kPluginMxcsr;
    __asm__ __volatile__("fldcw %0" : : "m"(control) : "memory");
    __asm__ __volatile__("ldmxcsr %0" : : "m"(mxcsr) : "memory");
}

#else

void SaveHost(unsigned char (&)[28], unsigned int& mxcsr) { mxcsr = 0; }
void RestoreHost(const unsigned char (&)[28], unsigned int) {}
void EnterPluginSetting() {}

#endif

}  // namespace

PluginFloatingPoint::PluginFloatingPoint() noexcept : outer_(innermostEntry) {
    SaveHost(hostX87_, hostMxcsr_);
    EnterPluginSetting();
    innermostEntry = this;
}

PluginFloatingPoint::~PluginFloatingPoint() {
    innermostEntry = outer_;
    RestoreHost(hostX87_, hostMxcsr_);
}

HostFloatingPoint::HostFloatingPoint() noexcept : entry_(innermostEntry) {
    if (entry_) RestoreHost(entry_->hostX87_, entry_->hostMxcsr_);
}

HostFloatingPoint::~HostFloatingPoint() {
    if (!entry_) return;
    // What the host set meanwhile is its setting from now on.
    SaveHost(entry_->hostX87_, entry_->hostMxcsr_);
    EnterPluginSetting();
}
