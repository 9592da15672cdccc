#pragma once
// Writing a family's pages one by one: a page that cannot be drawn is named and left out, the other
// pages are still written, and at the end the family reports every page it left out.
#include <exception>
#include <stdexcept>
#include <string>

namespace gen::kit {

class PageBatch {
public:
    template <class Make>
    void attempt(Make&& make) {
        try {
            make();
        } catch (const std::exception& e) {
            problems_ += std::string(problems_.empty() ? "" : "; ") + e.what();
        }
    }
    // Throws the pages left out, if any.
    void finish() const {
        if (!problems_.empty()) throw std::runtime_error(problems_);
    }

private:
    std::string problems_;
};

}  // namespace gen::kit
