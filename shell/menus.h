#pragma once
// The menu screens: the cover `face`, the lesson list `menu` and each lesson's menu `caidan`.
// Each reaches the shell through the shell contract only.
#include <string>

#include "runtime/screen.h"

namespace shell {

class Face : public rt::Behaviour {
public:
    void setup() override;
    void aFun();
};

class LessonList : public rt::Behaviour {
public:
    static constexpr int kLessons = 24;
    void setup() override;
    void aFun(const std::string& instanceName);
    void exitF();
    std::string lessionNum;  // the lesson number last chosen, as text
};

class LessonMenu : public rt::Behaviour {
public:
    static constexpr int kSections = 4;
    void setup() override;
    void aFun(const std::string& instanceName);
    void backF();
    int neirongIndex = 0;  // the section number last chosen
};

// The clip class of the wrong-answer movies: on its frame 82 it stops and takes itself off the
// timeline that holds it.
class Wrong : public rt::Behaviour {
public:
    static constexpr int kLastFrame = 82;
    void setup() override;
};

}  // namespace shell
