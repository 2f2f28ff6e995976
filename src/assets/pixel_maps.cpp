// The pixel maps of the built-in sprites, masks, highlight, frame pieces and cursors.
// Sprites: "." is black (transparent under the AND/XOR convention), letters are palette colours.
// Masks: "X" is black (the sprite's shape), "." is white (the target stays).
// Frame pieces: "K" is a real black; they are copied opaquely.
// Cursors: "." transparent, "K" black, "W" white.
#include "assets/pixel_maps.h"

// The maps keep one row of pixels to a line, as they are drawn.
// clang-format off
namespace trevalo::maps {

// block, 12 x 16
const PixelMap kBlock{
    "....aaaa....",
    "..bbaaccdb..",
    "eebbaaccdbff",
    "aaeebbddffdd",
    "aaaaeeffdddd",
    "aaaaaadddddd",
    "aaaaaadddddd",
    "aaaaaadddddd",
    "aaaaaadddddd",
    "aaaaaadddddd",
    "aaaaaadddddd",
    "aaaaaadddddd",
    "aaaaaadddddd",
    "aaaaaadddddd",
    "..aaaadddd..",
    "....aadd....",
};

// blockmask, 12 x 16
const PixelMap kBlockmask{
    "....XXXX....",
    "..XXXXXXXX..",
    "XXXXXXXXXXXX",
    "XXXXXXXXXXXX",
    "XXXXXXXXXXXX",
    "XXXXXXXXXXXX",
    "XXXXXXXXXXXX",
    "XXXXXXXXXXXX",
    "XXXXXXXXXXXX",
    "XXXXXXXXXXXX",
    "XXXXXXXXXXXX",
    "XXXXXXXXXXXX",
    "XXXXXXXXXXXX",
    "XXXXXXXXXXXX",
    "..XXXXXXXX..",
    "....XXXX....",
};

// block21, 12 x 16
const PixelMap kBlock21{
    "....ggg.....",
    "..ggggg.....",
    "gggggggg....",
    "aggggggg....",
    "agggggggg...",
    "aaggggggg...",
    "aagggggggg..",
    "aaaggggggg..",
    "aaagggggggg.",
    "aaaaggggggg.",
    "aaaagggggggg",
    "aaaaagggggdd",
    "aaaaagggdddd",
    "aaaaaadddddd",
    "..aaaadddd..",
    "....aadd....",
};

// block21mask, 12 x 16
const PixelMap kBlock21mask{
    "....XXX.....",
    "..XXXXX.....",
    "XXXXXXXX....",
    "XXXXXXXX....",
    "XXXXXXXXX...",
    "XXXXXXXXX...",
    "XXXXXXXXXX..",
    "XXXXXXXXXX..",
    "XXXXXXXXXXX.",
    "XXXXXXXXXXX.",
    "XXXXXXXXXXXX",
    "XXXXXXXXXXXX",
    "XXXXXXXXXXXX",
    "XXXXXXXXXXXX",
    "..XXXXXXXX..",
    "....XXXX....",
};

// block22, 12 x 16
const PixelMap kBlock22{
    "............",
    "............",
    "............",
    "..........dd",
    "........dddd",
    "......dddddd",
    ".....adddddd",
    "....aadddddd",
    "...aaadddddd",
    "..aaaadddddd",
    ".aaaaadddddd",
    "aaaaaadddddd",
    "aaaaaadddddd",
    "aaaaaadddddd",
    "..aaaadddd..",
    "....aadd....",
};

// block22mask, 12 x 16
const PixelMap kBlock22mask{
    "............",
    "............",
    "............",
    "..........XX",
    "........XXXX",
    "......XXXXXX",
    ".....XXXXXXX",
    "....XXXXXXXX",
    "...XXXXXXXXX",
    "..XXXXXXXXXX",
    ".XXXXXXXXXXX",
    "XXXXXXXXXXXX",
    "XXXXXXXXXXXX",
    "XXXXXXXXXXXX",
    "..XXXXXXXX..",
    "....XXXX....",
};

// cur, 12 x 16
const PixelMap kCur{
    "....kkkk....",
    "..mmkkmmnm..",
    "mmmmkkmmnmoo",
    "..mmmmnnoo..",
    "....mmoo....",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
};

// curm, 12 x 16
const PixelMap kCurm{
    "....XXXX....",
    "..XXXXXXXX..",
    "XXXXXXXXXXXX",
    "..XXXXXXXX..",
    "....XXXX....",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
    "............",
};

// block_30, 12 x 16
const PixelMap kBlock_30{
    "....pppp....",
    "..qqpprrsq..",
    "ttqqpprrsquu",
    "ppttqqssuuss",
    "ppppttuussss",
    "ppppppssssss",
    "pp..ppssssss",
    "p.ww.pssssss",
    "p..w.pssssss",
    "pp..ppssssss",
    "ppppppssssss",
    "ppppppssssss",
    "ppp.ppssssss",
    "ppp.ppssssss",
    "..pp.pssss..",
    "....p.ss....",
};

// block_31, 12 x 16
const PixelMap kBlock_31{
    "....pppp....",
    "..qqpprrsq..",
    "ttqqpprrsquu",
    "ppttqqssuuss",
    "ppppttuussss",
    "ppppppssssss",
    "pp..ppssssss",
    "p.ww.pssssss",
    "p..w.pssssss",
    "pp..ppssssss",
    "ppppppssssss",
    "pp.pppssssss",
    "..ppppssssss",
    "ppppppssssss",
    "..ppppssss..",
    "....ppss....",
};

// Image2, 12 x 16
const PixelMap kImage2{
    "....aaaa....",
    "..bbaaccdb..",
    "ebbbaaccdbbd",
    "haeebbddffdd",
    "haaaeeffdddd",
    "haaaaadddddd",
    "haaaaadddddd",
    "haaaaadddddd",
    "haaaaadddddd",
    "haaaaadddddd",
    "haaaaadddddd",
    "haaaaadddddd",
    "haaaaadddddd",
    "haaaaadddddd",
    "..aaaadddd..",
    "....aadd....",
};

// block30p, 18 x 19
const PixelMap kBlock30p{
    "....pppp..........",
    "..qqpprrsq........",
    "ttqqpprrsquu......",
    "ppttqqssuupppp....",
    "ppppttuuqqpprrsq..",
    "ppppppttqqpprrsquu",
    "pp..ppppttqqssuuss",
    "p.ww.pppppttuussss",
    "p..w.pppppppssssss",
    "pp..pppp..ppssssss",
    "ppppppp.ww.pssssss",
    "ppppppp..w.pssssss",
    "ppp.pppp..ppssssss",
    "ppp.ppppppppssssss",
    "..pp.ppp.pppssssss",
    "....p...ppppssssss",
    "......ppppppssssss",
    "........ppppssss..",
    "..........ppss....",
};

// block30pmask, 18 x 19
const PixelMap kBlock30pmask{
    "....XXXX..........",
    "..XXXXXXXX........",
    "XXXXXXXXXXXX......",
    "XXXXXXXXXXXXXX....",
    "XXXXXXXXXXXXXXXX..",
    "XXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXX",
    "..XXXXXXXXXXXXXXXX",
    "....XXXXXXXXXXXXXX",
    "......XXXXXXXXXXXX",
    "........XXXXXXXX..",
    "..........XXXX....",
};

// block2, 24 x 22
const PixelMap kBlock2{
    "..........aaaa..........",
    "........bbaaccdb........",
    "......eebbaaccdbff......",
    "....aaaaeebbddffaaaa....",
    "..bbaaccdbeeffbbaaccdb..",
    "eebbaaccdbffeebbaaccdbff",
    "aaeebbddffaaaaeebbddffdd",
    "aaaaeeffbbaaccdbeeffdddd",
    "aaaaaaeebbaaccdbffdddddd",
    "aaaaaaaaeebbddffdddddddd",
    "aaaaaaaaaaeeffdddddddddd",
    "aaaaaaaaaaaadddddddddddd",
    "aaaaaaaaaaaadddddddddddd",
    "aaaaaaaaaaaadddddddddddd",
    "aaaaaaaaaaaadddddddddddd",
    "aaaaaaaaaaaadddddddddddd",
    "aaaaaaaaaaaadddddddddddd",
    "..aaaaaaaaaadddddddddd..",
    "....aaaaaaaadddddddd....",
    "......aaaaaadddddd......",
    "........aaaadddd........",
    "..........aadd..........",
};

// block2mask, 24 x 22
const PixelMap kBlock2mask{
    "..........XXXX..........",
    "........XXXXXXXX........",
    "......XXXXXXXXXXXX......",
    "....XXXXXXXXXXXXXXXX....",
    "..XXXXXXXXXXXXXXXXXXXX..",
    "XXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXXXXXXXX",
    "..XXXXXXXXXXXXXXXXXXXX..",
    "....XXXXXXXXXXXXXXXX....",
    "......XXXXXXXXXXXX......",
    "........XXXXXXXX........",
    "..........XXXX..........",
};

// block21p, 24 x 22
const PixelMap kBlock21p{
    "..........aaaa..........",
    "........bbaaccdb........",
    "......ebbbaaccdbff......",
    "....aaaaeebbddffggg.....",
    "..bbaaccdbeeffggggg.....",
    "eebbaaccdbffgggggggg....",
    "aaeebbddffgggggggggg....",
    "aaaaeeffggggggggggggg...",
    "aaaaaaggggggggggggggg...",
    "aaaaaaaggggggggggggggg..",
    "aaaaaaaggggggggggggggg..",
    "aaaaaaaaggggggggggggggg.",
    "aaaaaaaaggggggggggggggg.",
    "aaaaaaaaaggggggggggggggg",
    "aaaaaaaaagggggggggggggdd",
    "aaaaaaaaaaggggggggggdddd",
    "aaaaaaaaaaggggggggdddddd",
    "..aaaaaaaaagggggdddddd..",
    "....aaaaaaagggdddddd....",
    "......aaaaaadddddd......",
    "........aaaadddd........",
    "..........aadd..........",
};

// block21pm, 24 x 22
const PixelMap kBlock21pm{
    "..........XXXX..........",
    "........XXXXXXXX........",
    "......XXXXXXXXXXXX......",
    "....XXXXXXXXXXXXXXX.....",
    "..XXXXXXXXXXXXXXXXX.....",
    "XXXXXXXXXXXXXXXXXXXX....",
    "XXXXXXXXXXXXXXXXXXXX....",
    "XXXXXXXXXXXXXXXXXXXXX...",
    "XXXXXXXXXXXXXXXXXXXXX...",
    "XXXXXXXXXXXXXXXXXXXXXX..",
    "XXXXXXXXXXXXXXXXXXXXXX..",
    "XXXXXXXXXXXXXXXXXXXXXXX.",
    "XXXXXXXXXXXXXXXXXXXXXXX.",
    "XXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXXXXXXXX",
    "..XXXXXXXXXXXXXXXXXXXX..",
    "....XXXXXXXXXXXXXXXX....",
    "......XXXXXXXXXXXX......",
    "........XXXXXXXX........",
    "..........XXXX..........",
};

// block22p, 24 x 22
const PixelMap kBlock22p{
    "........................",
    "........................",
    "........................",
    "................aaaa....",
    "..............bbaaccdb..",
    "............eebbaaccdbff",
    "..........aaaaeebbddffdd",
    "........bbaaccdbeeffdddd",
    "......eebbaaccdbffdddddd",
    ".....aaaeebbddffdddddddd",
    "....aaaaaaeeffdddddddddd",
    "...aaaaaaaaadddddddddddd",
    "..aaaaaaaaaadddddddddddd",
    ".aaaaaaaaaaadddddddddddd",
    "aaaaaaaaaaaadddddddddddd",
    "aaaaaaaaaaaadddddddddddd",
    "aaaaaaaaaaaadddddddddddd",
    "..aaaaaaaaaadddddddddd..",
    "....aaaaaaaadddddddd....",
    "......aaaaaadddddd......",
    "........aaaadddd........",
    "..........aadd..........",
};

// block22pm, 24 x 22
const PixelMap kBlock22pm{
    "........................",
    "........................",
    "........................",
    "................XXXX....",
    "..............XXXXXXXX..",
    "............XXXXXXXXXXXX",
    "..........XXXXXXXXXXXXXX",
    "........XXXXXXXXXXXXXXXX",
    "......XXXXXXXXXXXXXXXXXX",
    ".....XXXXXXXXXXXXXXXXXXX",
    "....XXXXXXXXXXXXXXXXXXXX",
    "...XXXXXXXXXXXXXXXXXXXXX",
    "..XXXXXXXXXXXXXXXXXXXXXX",
    ".XXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXXXXXXXX",
    "XXXXXXXXXXXXXXXXXXXXXXXX",
    "..XXXXXXXXXXXXXXXXXXXX..",
    "....XXXXXXXXXXXXXXXX....",
    "......XXXXXXXXXXXX......",
    "........XXXXXXXX........",
    "..........XXXX..........",
};

// Imagelt, 32 x 21
const PixelMap kImagelt{
    "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK",
    "KCAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
    "KAABBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "KABBCCDDDDDDDDDDDDDDDDDDDDDDDDDD",
    "KABCCDDDDDDDDDDDDDDDDDDDDDDDDDDD",
    "KABCDDDDDDDDDDDDDDDDDDDDDDDDDDDD",
    "KABCDDDDDDDDDDDDDDDDDDDDDDDDDDDD",
    "KABCDDDDDDDDDDDDDDDDDDDDDDDDDDDD",
    "KABCDDDDDDDDDDDDDDDDDDDDDDDDDDDD",
    "KABCDDDDDDDDDDDDDDDDDDDDDDDDDDDD",
    "KABCDDDDDDDDDDDDDDDDDDDDDDDDDDDD",
    "KABCDDDDDDDDDDDDDDDDDDDDDDDDDDDD",
    "KABCDDDDDDDDDDDDDDDDDDDDDDDDDDDD",
    "KABCDDDDDDDDDDDDDDDDDDDDDDDDDDDD",
    "KABCDDDDDDDDDDDDDDDDDDDDDDDDDDDD",
    "KABCDDDDDDDDDDDDDDDDDDDDDDDDDDDD",
    "KABCDDDDDDDDDDDDDDDDDDDDDDDDDDDD",
    "KABCDDDDDDDDDDDDDDDDDDDDDDDDDDDD",
    "KABCDDDDDDDDDDDDDDDDDDDDDDDDDDDD",
    "KABCEFFFFFFFFFFFFFFFFFFFFFFFFFFF",
    "KABDFGGGGGGGGGGGGGGGGGGGGGGGGGGG",
};

// Imagert, 32 x 21
const PixelMap kImagert{
    "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK",
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAABDK",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBHDEK",
    "CCCCCCCCCCCCCCCCCCCCCCCCCCCCDEFK",
    "DDDDDDDDDDDDDDDDDDDDDDDDDDDDDFIK",
    "DDDDDDDDDDDDDDDDDDDDDDDDDDDDEFJK",
    "DDDDDDDDDDDDDDDDDDDDDDDDDDDDEFJK",
    "DDDDDDDDDDDDDDDDDDDDDDDDDDDDEFJK",
    "DDDDDDDDDDDDDDDDDDDDDDDDDDDDEFJK",
    "DDDDDDDDDDDDDDDDDDDDDDDDDDDDEFJK",
    "DDDDDDDDDDDDDDDDDDDDDDDDDDDDEFJK",
    "DDDDDDDDDDDDDDDDDDDDDDDDDDDDEFJK",
    "DDDDDDDDDDDDDDDDDDDDDDDDDDDDEFJK",
    "DDDDDDDDDDDDDDDDDDDDDDDDDDDDEFJK",
    "DDDDDDDDDDDDDDDDDDDDDDDDDDDDEFJK",
    "DDDDDDDDDDDDDDDDDDDDDDDDDDDDEFJK",
    "DDDDDDDDDDDDDDDDDDDDDDDDDDDDEFJK",
    "DDDDDDDDDDDDDDDDDDDDDDDDDDDDEFJK",
    "DDDDDDDDDDDDDDDDDDDDDDDDDDDDEFJK",
    "FFFFFFFFFFFFFFFFFFFFFFFFFFFEEFJK",
    "GGGGGGGGGGGGGGGGGGGGGGGGGGKBEFJK",
};

// Imagelb, 32 x 6
const PixelMap kImagelb{
    "KABEFKGGGGGGGGGGGGGGGGGGGGGGGGGG",
    "KABEDDBBBBBBBBBBBBBBBBBBBBBBBBBB",
    "KAHDEEEDDDDDDDDDDDDDDDDDDDDDDDDD",
    "KBDEFFFFFFFFFFFFFFFFFFFFFFFFFFFF",
    "KDEFIJLLLLLLLLLLLLLLLLLLLLLLLLLL",
    "KGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
};

// Imagerb, 32 x 6
const PixelMap kImagerb{
    "GGGGGGGGGGGGGGGGGGGGGGGGGGGBEFJK",
    "BBBBBBBBBBBBBBBBBBBBBBBBBBBBEFJK",
    "DDDDDDDDDDDDDDDDDDDDDDDDDDDDEMJK",
    "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFINK",
    "LLLLLLLLLLLLLLLLLLLLLLLLLLLLLOOK",
    "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGK",
};

// CURSOR6, 16 x 16
const PixelMap kCursor6{
    "....KKKK........",
    "....KWWWK.......",
    "...KWWWWK.......",
    "...KKWWK........",
    "..KWWKKK........",
    "..KWWWK.........",
    ".KWWWWK.........",
    ".KWWWK..........",
    "KWWWWK..........",
    "KWWWK...........",
    "KKWWK...........",
    "KKKK............",
    "KKK.............",
    "KK..............",
    "K...............",
    "................",
};

// CURSOR7, 16 x 16
const PixelMap kCursor7{
    "............KKK.",
    "...........KKKKK",
    "...........KKKKK",
    "........KKKKKKKK",
    ".........KKKKKK.",
    "........KWKKK...",
    ".......KWWWKK...",
    "......KWWWK.K...",
    ".....KWWWK......",
    "....KWWWK.......",
    "...KWWWK........",
    "..KWWWK.........",
    ".KWWWK..........",
    ".KWWK...........",
    "KWKK............",
    ".K..............",
};
// Every row of the side edges is the same.
const PixelMap kImagel(15, "KABEFG");
// Six columns by 15 rows, to be decoded with FramePalette: from left to right an almost black
// inner line, a bright red, three ever darker reds and a pure black outer line. The letters equal
// the last six of the first row of kImagerb, so the edge runs on into that corner without a step;
// change both together. The extern declaration in the header gives this const external linkage, as
// a namespace-scope const is otherwise private to its file. The vector is filled during dynamic
// initialisation, so static initialisers in other files must not depend on it.
const PixelMap kImager(15, "GBEFJK");

}  // namespace trevalo::maps
// clang-format on
