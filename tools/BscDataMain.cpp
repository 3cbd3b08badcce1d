// bscdata: makes STARSA.DAT and STARSB.DAT from the Bright Star Catalogue.
#include <iostream>

#include "tools/datatool/DataToolCommand.h"

int main(int argc, char** argv) {
    try {
        return RunDataTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "bscdata: " << error.what() << "\n";
        return 1;
    }
}
