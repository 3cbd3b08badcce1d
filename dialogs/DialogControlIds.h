#pragma once
// Control ids of the two dialog templates in resources/Dialogs.rc.

// The search dialog ("BSCFIND_ENG", "BSCFIND_RUS").
constexpr int kBayerRadio = 101;
constexpr int kFlamsteedRadio = 102;
constexpr int kHrRadio = 103;
constexpr int kLetterOrNumberList = 104;  // Greek letters or Flamsteed numbers
constexpr int kBayerIndexList = 105;
constexpr int kConstellationList = 106;
constexpr int kHrEdit = 107;
constexpr int kFindButton = 108;
constexpr int kCancelSearchButton = 109;

// The star-colour option dialog ("ENABLECLR_ENG", "ENABLECLR_RUS"); its
// buttons are IDOK (1) and IDCANCEL (2).
constexpr int kStarColoursCheckBox = 101;
