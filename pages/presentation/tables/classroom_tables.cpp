// The page tables of the classroom pages.
namespace presentation {}
