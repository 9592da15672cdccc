// The page tables of the props pages.
namespace presentation {}
