// The page tables of the line-matching pages.
namespace linematch {}
