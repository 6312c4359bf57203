#!/bin/sh
# Doxygen's input filter for the pages: a link to a sibling page
# ([text](building.md)) becomes a reference to that page's name
# (md_docs_building), as Doxygen itself turns such a link into a reference to
# the file's full path, which breaks at the first space in it.
exec sed -E 's/\]\(([A-Za-z0-9_-]+)\.md(#[^)]*)?\)/](@ref md_docs_\1)/g' "$1"
