// The file names of a run.

#include "driver/nevek.h"

#include <string>

#include "model/allapot.h"

inditas nevek(int argc, char* argv[], std::istream& be, std::ostream& ki) {
    if (argc == 2) {
        std::string egy = argv[1];
        return egy == "-h" || egy == "--help" ? inditas::sugo : inditas::rossz;
    }
    if (argc >= 3) {
        input = argv[1];
        output = argv[2];
        return inditas::futas;
    }
    // At the end of standard input a name stays empty.
    ki << "Input neve:" << std::endl;
    be >> input;
    ki << "Output neve:" << std::endl;
    be >> output;
    return inditas::futas;
}
