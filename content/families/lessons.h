#pragma once
// The 24 lessons as the lesson list and the lesson menus show them, and each lesson menu's entry
// animation length (the frame its main timeline stops on).
#include <array>
#include <string>

namespace gen::lessons {

struct Lesson {
    int number;
    const char* title;
    const char* picture;  // the emoji of the lesson's scene card
    int stopFrame;        // the lesson menu's stop frame
};

inline constexpr std::array<Lesson, 24> kLessons = {{
    {1, "数一数", "🐥", 61},
    {2, "比多少", "🐰", 73},
    {3, "1～5的认识", "🖐️", 79},
    {4, "数一数、比大小", "🐘", 91},
    {5, "第几、分与合", "🚗", 88},
    {6, "5以内的加法", "🍎", 81},
    {7, "减法、分与合", "🎈", 82},
    {8, "0的认识", "🥚", 86},
    {9, "认识图形", "🔷", 88},
    {10, "6和7的认识", "🐞", 91},
    {11, "8和9的认识", "🐙", 96},
    {12, "10的认识", "🙌", 96},
    {13, "加法、分与合", "🍐", 73},
    {14, "列加法、分与合", "🐟", 79},
    {15, "分类与计数", "🧺", 61},
    {16, "加减法、分与合", "✏️", 73},
    {17, "连加", "🐦", 81},
    {18, "连加连减、混合", "🚌", 79},
    {19, "11～20的认识", "🧮", 81},
    {20, "组成、十几加几", "🌸", 82},
    {21, "组成、比较大小", "⚖️", 86},
    {22, "凑十、十几加几", "🍓", 82},
    {23, "凑十、十几减几", "🍊", 86},
    {24, "认识钟表", "⏰", 88},
}};

inline const Lesson& lesson(int n) { return kLessons.at(size_t(n - 1)); }

}  // namespace gen::lessons
