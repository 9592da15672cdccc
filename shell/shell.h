#pragma once
// The resident shell `start`. Screens reach it through the shell contract only: they set one
// navigation field and call one loading operation, both by name (rt::Behaviour::setField / call).
#include <memory>
#include <string>

#include "runtime/screen.h"

namespace shell {

class Shell : public rt::Behaviour {
public:
    void setup() override;
    bool call(const std::string& op) override;
    bool setField(const std::string& name, int value) override;

    // Navigation state: set by screens just before a loading operation; never reset.
    int lessionNum = 0;
    int neirongIndex = 0;
    int tiandiID = 0;
    int ketangID = 0;

    // The cover slot and the two screen slots, with their requests.
    std::shared_ptr<rt::Loader> ld, ld1, ld2;
    std::string url, url1, url2;
    int ldIndex = 0;  // the slot chosen by the last loading operation (0: none yet)

    // Window buttons.
    void scaleF();
    void fullF();
    void exitF();
    void faceloadFun();

    // Loading operations.
    void menuLoader();
    void caidanLoader();
    void neirongLoader();
    void tiandiLoader();
    void ketangLoader();
    void lianLoader();

private:
    int chooseSlot();
    void open(const std::string& path, bool traced);
    void loadInto(int slot, const std::string* path);
    void ldComplete(int slot);  // ld_complete (0), ld1_complete (1), ld2_complete (2)
    void setShown(const char* name, bool shown);
    void showLoader();
};

}  // namespace shell
