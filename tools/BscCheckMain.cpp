// bsccheck: reports every breach of the data file rules in a STARSA.DAT /
// STARSB.DAT pair.
#include <iostream>

#include "tools/datatool/DataChecker.h"

int main(int argc, char** argv) {
    try {
        return RunDataChecker(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                              std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "bsccheck: " << error.what() << "\n";
        return 2;
    }
}
