// The page tables of the pens pages.
namespace tools {}
