// The file names of a run.

#include "driver/nevek.h"

#include <string>

#include "model/allapot.h"

inditas nevek(int argc, char* argv[], std::istream& be, std::ostream& konzol) {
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
    konzol << "Input neve:" << std::endl;
    be >> input;
    konzol << "Output neve:" << std::endl;
    be >> output;
    return inditas::futas;
}
