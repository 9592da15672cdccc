// The page tables of the grid pages.
namespace combined {}
