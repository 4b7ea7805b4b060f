// quillon: repairs a damaged PDF file from the command line.
#include "Program.h"

int main(int argc, char** argv) { return quillon::cli::Run(argc, argv); }
