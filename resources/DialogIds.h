#pragma once
// Control ids of the two dialog templates, in the style of a resource
// script's resource.h: plain #defines, so that resources/Dialogs.rc, the
// plug-in's dialog procedures and the reference host's probes all read the
// same numbers (and the Windows tests parse them from here).

// The templates by name, one of each dialog per language; the plug-in asks
// for the one of the host's language.
#define IDD_SEARCH_ENGLISH "BSCFIND_ENG"
#define IDD_SEARCH_RUSSIAN "BSCFIND_RUS"
#define IDD_STAR_COLOURS_ENGLISH "ENABLECLR_ENG"
#define IDD_STAR_COLOURS_RUSSIAN "ENABLECLR_RUS"

// The search dialog.
#define IDC_BAYER_RADIO 101
#define IDC_FLAMSTEED_RADIO 102
#define IDC_HR_RADIO 103
#define IDC_LETTER_OR_NUMBER_LIST 104  // Greek letters or Flamsteed numbers
#define IDC_BAYER_INDEX_LIST 105
#define IDC_CONSTELLATION_LIST 106
#define IDC_HR_EDIT 107
#define IDC_FIND_BUTTON 108
#define IDC_CANCEL_SEARCH_BUTTON 109
#define IDC_FIRST_SEARCH_CONTROL IDC_BAYER_RADIO
#define IDC_LAST_SEARCH_CONTROL IDC_CANCEL_SEARCH_BUTTON

// The star-colour option dialog; its buttons are IDOK (1) and IDCANCEL (2).
#define IDC_STAR_COLOURS_CHECK_BOX 101
