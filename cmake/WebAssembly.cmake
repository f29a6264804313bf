# What every target of a WebAssembly build (Emscripten) is compiled and linked
# with. The core reports a text that is no number by throwing EConvertError,
# so exceptions are on everywhere: without them Emscripten's run-time aborts
# at the first throw.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
