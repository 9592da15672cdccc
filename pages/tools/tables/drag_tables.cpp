// The page tables of the drag pages.
namespace tools {}
