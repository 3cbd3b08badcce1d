// The x87 and SSE control state around the host's calls. Out of line on
// purpose: a call is a barrier the compiler does not move arithmetic across,
// and by the calling convention the x87 register stack is empty at it, so
// fnstenv and fldenv save and restore no live register.
#include "plugin/FloatingPointControl.h"

namespace {

// All six exceptions (invalid, denormal, zero-divide, overflow, underflow,
// precision): the low six bits of the x87 control word, bits 7-12 of MXCSR.
constexpr unsigned short kX87AllMasks = 0x3F;
constexpr unsigned int kSseAllMasks = 0x1F80;

// The innermost entry running, or null.
PluginFloatingPoint* innermostEntry = nullptr;

#if defined(__i386__) || defined(__x86_64__)

void SaveHost(unsigned char (&x87)[28], unsigned int& mxcsr) {
    // fnstenv also masks every x87 exception.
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

void MaskAll(const unsigned char (&hostX87)[28], unsigned int hostMxcsr) {
    unsigned short control = 0;
    __builtin_memcpy(&control, hostX87, sizeof control);  // the environment's first field
    control = static_cast<unsigned short>(control | kX87AllMasks);
    const unsigned int mxcsr = hostMxcsr | kSseAllMasks;
    __asm__ __volatile__("fldcw %0" : : "m"(control) : "memory");
    __asm__ __volatile__("ldmxcsr %0" : : "m"(mxcsr) : "memory");
}

#else

void SaveHost(unsigned char (&)[28], unsigned int& mxcsr) { mxcsr = 0; }
void RestoreHost(const unsigned char (&)[28], unsigned int) {}
void MaskAll(const unsigned char (&)[28], unsigned int) {}

#endif

}  // namespace

PluginFloatingPoint::PluginFloatingPoint() noexcept : outer_(innermostEntry) {
    SaveHost(hostX87_, hostMxcsr_);
    MaskAll(hostX87_, hostMxcsr_);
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
    MaskAll(entry_->hostX87_, entry_->hostMxcsr_);
}
