#pragma once
// What the misuse commands share: every plug-in export resolved once, and a
// buffer between guard bytes that tells afterwards whether the plug-in wrote
// into it or past either of its ends.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "host/PluginLibrary.h"
#include "plugin/PluginExports.h"

struct PluginCalls {
    explicit PluginCalls(const PluginLibrary& plugin)
        : getCatalogInfo(plugin.GetCatalogInfo()),
          initCatalog(plugin.InitCatalog()),
          freeCatalog(plugin.FreeCatalog()),
          getCatalogObject(plugin.GetCatalogObject()),
          calculate(plugin.Calculate()),
          detailCalculate(plugin.DetailCalculate()),
          drawAll(plugin.DrawAll()),
          detailBeginDraw(plugin.DetailBeginDraw()),
          drawObject(plugin.DrawObject()),
          detailEndDraw(plugin.DetailEndDraw()),
          getObjectRect(plugin.GetObjectRect()),
          getObjectStrings(plugin.GetObjectStrings()),
          getAdvancedInfoStrings(
              plugin.GetAdvancedInfoStrings()),
          advancedInfo(plugin.AdvancedInfo()),
          searchObjDialog(plugin.SearchObjDialog()) {}

    GetCatalogInfoFn getCatalogInfo;
    InitCatalogFn initCatalog;
    FreeCatalogFn freeCatalog;
    GetCatalogObjectFn getCatalogObject;
    CalculateFn calculate;
    DetailCalculateFn detailCalculate;
    DrawAllFn drawAll;
    DetailBeginDrawFn detailBeginDraw;
    DrawObjectFn drawObject;
    DetailEndDrawFn detailEndDraw;
    GetObjectRectFn getObjectRect;
    GetObjectStringsFn getObjectStrings;
    GetAdvancedInfoStringsFn getAdvancedInfoStrings;
    AdvancedInfoFn advancedInfo;
    SearchObjDialogFn searchObjDialog;
    // ShowOptionsDialog always opens its dialog: the dialog tests drive it.
};

// `size` bytes filled with one value, between two guards of another.
class GuardedBuffer {
public:
    static constexpr uint8_t kFill = 0xCC;
    static constexpr uint8_t kGuard = 0xA5;
    static constexpr size_t kGuardBytes = 16;

    explicit GuardedBuffer(size_t size, uint8_t fill = kFill)
        : size_(size), bytes_(size + 2 * kGuardBytes, kGuard) {
        std::fill(bytes_.begin() + kGuardBytes, bytes_.end() - kGuardBytes, fill);
    }

    uint8_t* Data() { return bytes_.data() + kGuardBytes; }
    const uint8_t* Data() const { return bytes_.data() + kGuardBytes; }
    size_t Size() const { return size_; }

    bool GuardIntact() const {
        for (size_t i = 0; i < kGuardBytes; ++i)
            if (bytes_[i] != kGuard || bytes_[kGuardBytes + size_ + i] != kGuard) return false;
        return true;
    }

    // The contents, taken before a call, to compare with afterwards.
    std::vector<uint8_t> Snapshot() const { return {Data(), Data() + size_}; }
    bool Unchanged(const std::vector<uint8_t>& snapshot) const { return Snapshot() == snapshot; }

    // "guard=intact buffer=untouched": the part of a case line about memory.
    std::string State(const std::vector<uint8_t>& before) const {
        return std::string("guard=") + (GuardIntact() ? "intact" : "overwritten") +
               " buffer=" + (Unchanged(before) ? "untouched" : "written");
    }

private:
    size_t size_;
    std::vector<uint8_t> bytes_;
};
