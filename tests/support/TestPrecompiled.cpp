// Compiles the tests' precompiled header once; the suites reuse it.
