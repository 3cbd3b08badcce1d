#pragma once
// How deep the host's charts go with the field: each halving of the field
// shows stars 0.75 magnitudes fainter. The label limit follows it on every
// chart, PNG or sky window, from the label magnitude of the chart options,
// which holds at a 36-degree field (the default chart's, Orion's). The sky
// window's star limit follows it from the opening field (SkyViewState.h).
// Portable: magnitudes in hundredths.
#include <cstdint>

constexpr double kMagnitudesPerFieldHalving = 0.75;
constexpr double kLabelMagnitudeFieldDeg = 36.0;

// Magnitudes (not hundredths) the rule adds going from one field to another:
// positive for a narrower field.
double FieldDepthShift(double fromFieldDeg, double toFieldDeg);

// The faintest star labelled on a chart `fieldDeg` across, for the label
// magnitude given for kLabelMagnitudeFieldDeg; never fainter than the chart's
// star limit.
int32_t LabelMagnitudeForField(int32_t labelMagnitude, double fieldDeg, int32_t limitMagnitude);
