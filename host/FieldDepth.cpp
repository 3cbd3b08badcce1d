/*
 * Turns a ratio of field widths into a magnitude shift through its base-2 logarithm.
 */
#include "host/FieldDepth.h"

#include <algorithm>
#include <cmath>

double FieldDepthShift(double fromFieldDeg, double toFieldDeg) {
    return kMagnitudesPerFieldHalving * std::log2(fromFieldDeg / toFieldDeg);
}

int32_t LabelMagnitudeForField(int32_t labelMagnitude, double fieldDeg, int32_t limitMagnitude) {
    // From 36 to 18 degrees adds 75 hundredths: 450 becomes 525.
    const long label =
        std::lround(labelMagnitude + 100.0 * FieldDepthShift(kLabelMagnitudeFieldDeg, fieldDeg));
    return int32_t(std::min<long>(limitMagnitude, label));
}
