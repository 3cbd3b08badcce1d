// bscsynth: writes a synthetic STARSA.DAT / STARSB.DAT pair of any size.
#include <iostream>

#include "tools/synthetic/SyntheticCommand.h"

int main(int argc, char** argv) {
    try {
        return RunSyntheticTool(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "bscsynth: " << error.what() << "\n";
        return 1;
    }
}
