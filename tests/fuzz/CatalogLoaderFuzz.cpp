// Arbitrary STARSA.DAT/STARSB.DAT pairs through the loader and both record
// readers: nothing may be read outside the files or written past a slot.
#include <cstring>
#include <string_view>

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
    CatalogStore store;
    StartPlugin(plugin, TestStringLoader());

    if (!InitCatalog(plugin, store)) return 0;
    // Every star's full record, both forms; bounded so one input stays fast.
    const StarTable& table = store.table;
    const int32_t stars = table.Count() < 256 ? table.Count() : 256;
    for (int32_t index = 1; index <= stars; ++index) {
        for (uint8_t full : {0, 1}) {
            CatalogObject object;
            std::memset(&object, 0, sizeof object);
            object.fullDetail = full;
            if (GetCatalogObject(plugin, table, index, &object, sizeof object) == 66 && full) {
                // The texts must be terminated inside their slots.
                if (!std::memchr(object.spectrum, 0, sizeof object.spectrum)) __builtin_trap();
                if (!std::memchr(object.variableDesignation, 0, sizeof object.variableDesignation))
                    __builtin_trap();
            }
        }
        const std::string_view label = table.LabelBytes(index);
        if (table.Label(index)[label.size()] != 0 || label.size() > size_t(kPlainLabelMax))
            __builtin_trap();
    }
    FreeCatalog(plugin, store);
    return 0;
}
