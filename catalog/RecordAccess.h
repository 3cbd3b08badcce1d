#pragma once
// One star's record, brief (from the table) or full (from both data files).
#include <cstdint>

#include "catalog/DataFileRecords.h"
#include "catalog/StarTable.h"
#include "plugin/Plugin.h"

constexpr int32_t kCatalogObjectSize = 66;

// 66 when the record was filled, 0 when not (the record is then untouched).
int32_t GetCatalogObject(Plugin& plugin, const StarTable& table, int32_t index, void* object,
                         int32_t size);

enum class RecordRead { ok, cannotOpen, damaged };
RecordRead ReadStarsARecord(Plugin& plugin, int32_t recordIndex, StarsARecord& record);
RecordRead ReadStarsBRecord(Plugin& plugin, int64_t offset, StarsBRecord& record);
