// fontchars: writes the code points a font subset must keep, in pyftsubset's
// --unicodes-file format: every character of the given language tables plus printable
// ASCII, the common punctuation, CJK punctuation and the full-width forms, which
// numbers and messages built at run time use.
//
//   fontchars OUT.txt [TABLE.json ...]

#include <cstdio>
#include <fstream>
#include <string>

#include "CharacterSet.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: fontchars OUT.txt [TABLE.json ...]\n");
        return 2;
    }
    tripeaks::fontsubset::CharacterSet set;
    set.AddRange(0x20, 0x7E);      // ASCII letters, digits and punctuation
    set.AddRange(0xA0, 0xBF);      // Latin-1 punctuation and signs (no-break space, ×, ·)
    set.AddRange(0x2010, 0x2027);  // dashes, quotation marks, bullet, ellipsis
    set.AddRange(0x3000, 0x303F);  // CJK symbols and punctuation
    set.AddRange(0xFF01, 0xFF5E);  // full-width ASCII forms
    set.AddRange(0xFFE0, 0xFFE6);  // full-width signs
    for (int i = 2; i < argc; ++i) {
        std::string error;
        if (!set.AddJsonFile(argv[i], error)) {
            std::fprintf(stderr, "fontchars: %s\n", error.c_str());
            return 1;
        }
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << set.ToUnicodesFile();
    out.close();  // a full disk shows only when the buffer is written out
    if (!out) {
        std::fprintf(stderr, "fontchars: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
