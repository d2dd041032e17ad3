# The layer rule: which folders of the tree may include which. Each row is a
# folder (with its sub-folders that have no row of their own) or a single
# file, and what it builds on. A file may include the headers of its own row
# and of the rows below it, and below those in turn; nothing else of the
# tree. A row's own headers (OWN) are for its files alone. A row on top may
# include every row that is not on top, and nothing includes it. The build
# checks every file against this table before it compiles anything
# (cmake/layers.cmake), and refuses to start when a folder with code has no
# row: a new folder gets its row here.
#
#   lexor_layer(<folder or file> [ON <row or single header>...] [OWN <header>...])
#   lexor_top(<folder or file>...)

# The emulated PC: its devices, DOS and the front-end contract. The state
# its devices share and the DOS services' way to the host's files are its own.
lexor_layer(pc             OWN pc/machine_state.h pc/dos_host.h)
# What every front end shares: key codes, screen diff, speaker synthesis.
lexor_layer(pc/host        ON pc)
# The front ends.
lexor_layer(pc/headless    ON pc/host)
lexor_layer(pc/terminal    ON pc/host)
lexor_layer(pc/web         ON pc/host)

# The learner's progress: the log of finished runs and its view, on the
# DOS services of pc/; the view from the command line (on the terminal's
# course folder) and the page's entry into it.
lexor_layer(progress         ON pc)
lexor_layer(progress/command ON progress pc/terminal)
lexor_layer(progress/page    ON progress pc/web)

# The line console of PRAXO and INFOPGS, and the two programs.
lexor_layer(console        ON pc)
lexor_layer(praxo          ON console progress)
lexor_layer(infopgs        ON console)

# LEXOR, folder by folder (the vocabulary store takes only the toolkit's
# text type).
lexor_layer(lexor/screen   ON pc)
lexor_layer(lexor/vocab    ON lexor/screen/short_string.h pc)
lexor_layer(lexor/panel    ON lexor/vocab lexor/screen)
lexor_layer(lexor/browse   ON lexor/panel)
lexor_layer(lexor/test     ON lexor/panel progress)
lexor_layer(lexor/shell    ON lexor/browse lexor/test)

# What the tests and the benchmark share: a program in a pseudo-terminal.
lexor_layer(harness        ON pc)

# The programs' entry points, the tools, the page's module, the benchmark
# and the tests.
lexor_top(lexor/shell/main.cpp praxo/main.cpp infopgs/main.cpp harness/probe.cpp)
lexor_top(tools web bench tests)
