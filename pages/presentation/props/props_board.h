#pragma once
// The props board: a pull-out panel of props that scrolls with the pointer; pressing a prop makes a
// clone of it that follows the pointer onto the page, where clones are dragged freely and, on
// boards with the rotate button, turned in quarter turns. A restart clears the page. One component,
// owned by the board page and configured by its lesson's row of board parameters.
#include <string>
#include <vector>

#include "pages/presentation/tables/props_table.h"
#include "runtime/screen.h"

namespace presentation {

// Where the board finds its panel: a window clip at the page origin (which masks the panel to its
// visible part) holding `panelHost`, whose y scrolls.
inline constexpr const char* kPanelPath = "panelWin/panelHost";

// The prop number of a prop's instance name: the digits after "btn"; -1 for any other name.
int propIndex(const std::string& instanceName);

class PropsBoard {
public:
    PropsBoard(rt::Behaviour& page, const BoardRow& row);

    // The board's part of the page's set-up: parameters, the closed panel and its button, the card
    // labels, the props, scrolling, the clone layer on top of the page, the clone lists, each
    // prop's press, the rotate button and the props' start positions.
    void setup();

    // Handlers
    void clickF();                 // btnMenu: open or close the panel
    void tddown(double pointerY);  // press on the panel's background: scrolling starts
    void bgF(double pointerY);     // every pointer move on the stage: a scroll step
    void tdup();                   // every release on the stage: scrolling and the follow end
    void jjdown(int k);            // press on prop k: a new clone follows the pointer
    void gensui();                 // per-frame tick while a clone follows
    void xindown(const rt::NodePtr& clone);
    void xinup(const rt::NodePtr& clone);
    void reF();                    // the local restart
    void rotateF();                // btnRotate: a quarter turn of the chosen clone

    // The newest clone (entry newToyID of prop oldToyID's list), or null.
    rt::NodePtr newestClone() const;
    rt::NodePtr prop(int k) const;
    const rt::NodePtr& panel() const { return panelHost_; }
    const BoardRow& row() const { return row_; }
    bool following() const;

    // Page state
    int toyNum = 0;
    bool isLachu = true;
    std::vector<rt::NodePtr> Aarr;
    std::vector<double> Axarr, Ayarr;
    bool isDown = false;
    double oldTY = 0;
    double ydjuli = 0;
    std::shared_ptr<rt::Container> sp;
    std::vector<std::vector<rt::NodePtr>> newToyArr;
    int oldToyID = 0;
    int newToyID = 0;
    rt::NodePtr toy_mc;
    std::vector<std::string> txtArr;
    bool isClone = false;

private:
    rt::Behaviour& page_;
    const BoardRow& row_;
    rt::NodePtr panelHost_, menu_;
};

}  // namespace presentation
