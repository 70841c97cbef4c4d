// Mesa's drivers keep a few allocations until the process ends; they are not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libxml2.so\nleak:swrast_dri.so\nleak:libLLVM\nleak:libEGL_mesa\nleak:libglapi\n"
           "leak:libgallium\n";
}
