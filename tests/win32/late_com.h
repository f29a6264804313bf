// How the run of the screen reader tests on a thread without COM was set up
// (late_com_main.cpp).
#pragma once

// --without-annotation-service: the system refuses to make the annotation
// service, as one that lacks it does.
extern bool WithoutAnnotationService;
// How often the program asked for it and was refused.
int AnnotationServiceRefusals();
