#pragma once
// A form of scene or classroom page: the page's own controls and their handlers, set up after the
// page frame from the page's table row. One class per form; the page behaviour holds one.
#include <string>

#include "pages/presentation/tables/classroom_table.h"
#include "runtime/screen.h"
#include "shell/page_frame.h"

namespace presentation {

class PageForm {
public:
    PageForm(rt::Behaviour& page, shell::PageFrame& frame, const PresentationRow& row)
        : page_(page), frame_(frame), row_(row) {}
    virtual ~PageForm() = default;
    PageForm(const PageForm&) = delete;
    PageForm& operator=(const PageForm&) = delete;

    // The page's own set-up: wires its controls, notes what restart puts back.
    virtual void setup() = 0;
    // The page's local restart (pages whose row has one).
    virtual void restartF() {}
    // A page field written from outside the page's handlers (a library clip's frame action).
    virtual bool setField(const std::string&, int) { return false; }

protected:
    // A placed clip of the page; a missing one gives a diagnostic trace and nullptr.
    rt::ClipPtr clip(const std::string& name) const;
    rt::NodePtr control(const std::string& name) const;
    void setVisible(const std::string& name, bool visible) const;
    // Wires a click on a row control under `handler`; `fn` gets the control's number after `prefix`.
    void wireRow(const std::string& prefix, int k, const char* handler, std::function<void(int)> fn);

    rt::Behaviour& page_;
    shell::PageFrame& frame_;
    const PresentationRow& row_;
};

// The number in a row control's instance name: the digits after `prefix` ("btnT2", "btnT" -> 2);
// -1 when the name does not start with the prefix or the rest is not a decimal number.
int indexAfter(const std::string& instanceName, const std::string& prefix);

}  // namespace presentation
