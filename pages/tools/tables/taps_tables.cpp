// The page tables of the taps pages.
namespace tools {}
