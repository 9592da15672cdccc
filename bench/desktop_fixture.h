#pragma once
// A small content folder for the desktop benchmarks: one screen "start" like a menu at rest — a
// gradient background, a title, a grid of rounded tiles with numbers, a button and a stopped clip.
#include <sstream>
#include <string>

#include "tests/runtime/temp_content.h"

namespace bench_support {

// `tiles` rounded tiles with a number each, laid out on a grid.
inline std::string restingScreen(int tiles) {
    std::ostringstream o;
    o << R"({"format":"courseware-screen/1","stage":{"width":1920,"height":1080,"fps":24},)"
      << R"("timeline":{"frames":1,"actions":{"1":["stop"]},"layers":[)"
      << R"({"name":"bg","symbol":"bg"},{"name":"title","symbol":"title","keys":[{"frame":1,"x":560,"y":40}]},)"
      << R"({"name":"go","symbol":"go","keys":[{"frame":1,"x":1700,"y":900}]},)"
      << R"({"name":"spin","symbol":"spin","keys":[{"frame":1,"x":1700,"y":120}]})";
    for (int i = 0; i < tiles; ++i) {
        int col = i % 10, row = i / 10;
        o << R"(,{"name":"t)" << i << R"(","symbol":"tile","keys":[{"frame":1,"x":)" << 100 + col * 170
          << R"(,"y":)" << 200 + (row % 5) * 170 << "}]}";
    }
    o << R"(]},"library":{)"
      << R"("bg":{"kind":"shape","items":[{"rect":[0,0,1920,1080],)"
      << R"("fill":{"linear":[0,0,0,1080],"stops":[[0,"#bfe6ff"],[1,"#fff8e6"]]}}]},)"
      << R"("box":{"kind":"shape","items":[{"rect":[0,0,150,150],"radius":24,"fill":"#ffcc33",)"
      << R"("stroke":{"color":"#aa7700","width":4}}]},)"
      << R"("num":{"kind":"text","text":"7","box":[0,20,150,110],"size":80,"bold":true,"color":"#333333","align":"center"},)"
      << R"("tile":{"kind":"clip","timeline":{"frames":1,"layers":[{"symbol":"box"},{"name":"txt","symbol":"num"}]}},)"
      << R"("title":{"kind":"text","text":"数一数，填一填","box":[0,0,800,100],"size":64,"color":"#225588","align":"center"},)"
      << R"("ring":{"kind":"shape","items":[{"circle":[0,0,60],"fill":"#66cc66","stroke":{"color":"#226622","width":6}}]},)"
      << R"("go":{"kind":"button","up":"ring","over":"ring","down":"ring"},)"
      << R"("spin":{"kind":"clip","timeline":{"frames":24,"actions":{"1":["stop"]},"layers":[)"
      << R"({"symbol":"box","keys":[{"frame":1,"rotation":0,"tween":true},{"frame":24,"rotation":90}]}]}})"
      << "}}";
    return o.str();
}

inline void writeFixture(const testing_support::TempContent& dir, int tiles) {
    dir.write("start.json", restingScreen(tiles));
}

}  // namespace bench_support
