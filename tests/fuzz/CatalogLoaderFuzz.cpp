// Arbitrary STARSA.DAT/STARSB.DAT pairs through the loader and both record
// readers: nothing may be read outside the files or written past a slot.
#include <cstring>

#include "FakeHost.h"
#include "FakePlatform.h"
#include "FuzzInput.h"
#include "TestTexts.h"
#include "catalog/CatalogLifecycle.h"
#include "catalog/RecordAccess.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzFiles input = SplitFuzzInput(data, size);
    FakeHost host;
    host.recordCalls = false;
    FakePlatform platform;
    platform.files["STARSA.DAT"] = input.starsA;
    platform.files["STARSB.DAT"] = input.starsB;
    Plugin plugin(host, platform);
    StartPlugin(plugin, TestStringLoader());

    if (!InitCatalog(plugin)) return 0;
    // Every star's full record, both forms; bounded so one input stays fast.
    const int32_t stars = plugin.table.count < 256 ? plugin.table.count : 256;
    for (int32_t index = 1; index <= stars; ++index) {
        for (uint8_t full : {0, 1}) {
            CatalogObject object;
            std::memset(&object, 0, sizeof object);
            object.fullDetail = full;
            if (GetCatalogObject(plugin, index, &object, sizeof object) == 66 && full) {
                // The texts must be terminated inside their slots.
                if (!std::memchr(object.spectrum, 0, sizeof object.spectrum)) __builtin_trap();
                if (!std::memchr(object.variableDesignation, 0, sizeof object.variableDesignation))
                    __builtin_trap();
            }
        }
        const StarEntry& entry = plugin.table.entries[size_t(index) - 1];
        if (entry.label[entry.labelLength] != 0 || entry.labelLength > kPlainLabelMax)
            __builtin_trap();
    }
    FreeCatalog(plugin);
    return 0;
}
