// Probe: a source the formatting check must refuse (CI runs it on this file and expects a failure).
int  Misformatted( ) {return 0;}
