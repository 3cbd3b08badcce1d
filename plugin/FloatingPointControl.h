#pragma once
// The host's floating-point setting and the plug-in's. A host may run with
// floating-point exceptions unmasked, so that an invalid operation (a NaN in
// a comparison is enough on the x87), a division by zero or an overflow
// traps; and with its own precision and rounding: Direct3D puts the x87 at
// 24-bit precision, some hosts round toward zero for their integer
// conversions, and MXCSR may flush denormals. Every entry from the host
// therefore runs under the plug-in's own setting, whatever the host's: all
// six exceptions masked on the x87 and in MXCSR, the x87 at 64-bit precision
// rounding to nearest, MXCSR rounding to nearest with flush-to-zero and
// denormals-are-zero off. So every result is the same in every host. The
// host gets its own x87 environment (control word and status flags) and
// MXCSR back on the way out, and every call back into the host runs under
// the host's own setting again.

// One entry from the host: an export, a dialog procedure, the rising/setting
// position callback. Entries nest: the host's rising/setting dialog calls the
// callback while AdvancedInfo runs.
class PluginFloatingPoint {
public:
    PluginFloatingPoint() noexcept;
    ~PluginFloatingPoint();
    PluginFloatingPoint(const PluginFloatingPoint&) = delete;
    PluginFloatingPoint& operator=(const PluginFloatingPoint&) = delete;

private:
    friend class HostFloatingPoint;
    // fnstenv's 28 bytes: control word, status word, tags, last operation.
    alignas(4) unsigned char hostX87_[28];
    unsigned int hostMxcsr_;
    PluginFloatingPoint* outer_;
};

// One call out to the host inside an entry: a host service, RunCallback,
// RangeCallback, or a modal dialog or message box, whose message loop runs
// the host's windows. The host's setting holds for its duration, as the host
// left it last; the plug-in's setting again afterwards. Outside any entry (the
// core called directly, as the native tests do) it changes nothing.
class HostFloatingPoint {
public:
    HostFloatingPoint() noexcept;
    ~HostFloatingPoint();
    HostFloatingPoint(const HostFloatingPoint&) = delete;
    HostFloatingPoint& operator=(const HostFloatingPoint&) = delete;

private:
    PluginFloatingPoint* entry_;
};
