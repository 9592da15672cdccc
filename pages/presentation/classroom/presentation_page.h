#pragma once
// The scene page and the first classroom page of a lesson: one behaviour for every row of the
// presentation tables. It finds its row from its own content path, sets up the page frame of its
// kind (scene or classroom page 1) and the row's form.
#include <memory>

#include "pages/presentation/classroom/page_form.h"
#include "pages/presentation/tables/classroom_table.h"
#include "shell/page_frame.h"

namespace presentation {

class PresentationPage : public rt::Behaviour {
public:
    void setup() override;
    bool setField(const std::string& name, int value) override;

    const PresentationRow* row() const { return row_; }
    shell::PageFrame* frame() { return frame_.get(); }
    template <class T>
    T* form() {
        return dynamic_cast<T*>(form_.get());
    }

private:
    const PresentationRow* row_ = nullptr;
    std::unique_ptr<shell::PageFrame> frame_;
    std::unique_ptr<PageForm> form_;
};

}  // namespace presentation
