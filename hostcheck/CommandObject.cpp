// object: one star's CatalogObject from GetCatalogObject, in a buffer of the
// size asked for, with guard bytes behind it to show a write past its end.
#include <cstdio>
#include <cstring>
#include <vector>

#include "host/CatalogSteps.h"
#include "hostcheck/CheckCommands.h"
#include "host/HostOutput.h"
#include "plugin/PluginExports.h"

namespace {

// Buffer and guard start with this same value, so a byte the plug-in leaves alone shows as CC in
// the printed dump.
constexpr uint8_t kFill = 0xCC;
constexpr size_t kGuardBytes = 8;
constexpr int32_t kMaxBufferSize = 4096;

// 17 significant digits are enough to give back exactly the same double when the text is parsed.
// The longest such text, a sign, 17 digits, a point and an exponent like e+308, is 24 characters
// and fits the array.
std::string Number(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// A one-character field: the character, or nothing for a zero byte.
std::string Character(char c) { return c ? std::string(1, c) : std::string(); }

void PrintObjectFields(const CatalogObject& object) {
    PrintField("hr", std::to_string(object.hrNumber));
    PrintField("ra", Number(object.ra));
    PrintField("dec", Number(object.dec));
    PrintField("magnitude", std::to_string(object.magnitude));
    PrintField("flamsteed", std::to_string(object.flamsteedNumber));
    PrintField("bayer-letter", Character(object.bayerLetter));
    PrintField("bayer-index", Character(object.bayerIndex));
    PrintField("constellation", std::to_string(object.constellation));
    PrintField("magnitude-note", Character(object.magnitudeNote));
    PrintField("pm-ra", std::to_string(object.pmRaMasPerYear));
    PrintField("pm-dec", std::to_string(object.pmDecMasPerYear));
    PrintField("spectrum", FieldText(object.spectrum, sizeof object.spectrum));
    PrintField("parallax", std::to_string(object.parallaxMas));
    PrintField("colour-index", std::to_string(object.colourIndex));
    PrintField("colour-index-note", Character(object.colourIndexNote));
    PrintField("variable-designation",
               FieldText(object.variableDesignation, sizeof object.variableDesignation));
    PrintField("binary", std::to_string(object.binary));
    PrintField("spectroscopic-binary", std::to_string(object.spectroscopicBinary));
}

}  // namespace

int RunObjectCommand(CommandContext& context) {
    const auto& args = context.arguments;
    const int32_t index = IntegerArgument(args[0]);
    bool full = true;
    if (args.size() > 1) {
        if (args[1] != "full" && args[1] != "brief") throw UsageError("form is full or brief");
        full = args[1] == "full";
    }
    const int32_t size = args.size() > 2 ? IntegerArgument(args[2]) : int32_t(sizeof(CatalogObject));
    if (size < 0 || size > kMaxBufferSize) throw UsageError("SIZE out of 0..4096");
    auto getCatalogObject = context.Plugin().GetCatalogObject();

    InitCatalogForCommand(context);
    std::vector<uint8_t> buffer(size_t(size) + kGuardBytes, kFill);
    if (size > int32_t(offsetof(CatalogObject, fullDetail))) {
        buffer[offsetof(CatalogObject, fullDetail)] = full ? 1 : 0;
    }
    const int32_t result = getCatalogObject(index, buffer.data(), size);

    PrintField("result", std::to_string(result));
    PrintField("object", HexBytes(buffer.data(), size_t(size)));
    bool guardIntact = true;
    for (size_t i = size_t(size); i < buffer.size(); ++i) guardIntact &= buffer[i] == kFill;
    PrintField("guard", guardIntact ? "intact" : "overwritten");
    if (result == int32_t(sizeof(CatalogObject)) && size >= result) {
        CatalogObject object;
        std::memcpy(&object, buffer.data(), sizeof object);
        PrintObjectFields(object);
    }
    return 0;
}
