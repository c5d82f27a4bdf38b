"""Writes the stage folders under assets/stages from the stage definitions.
Run from anywhere: python3 assets/tools/make_stages.py [MODULE ...]
With no argument every module is written; name modules (stages_a, b, ...) to write only
those. A module that does not exist yet is skipped when writing all, an error when named."""
import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.join(HERE, "..", "stages")
MODULES = ["stages_a", "stages_b", "stages_c", "stages_d", "stages_e", "stages_f", "stages_g", "stages_h", "stages_i",
           "stages_j", "stages_k", "stages_l"]


def module_name(arg):
    name = arg[:-3] if arg.endswith(".py") else arg
    return name if name.startswith("stages_") else "stages_" + name


def main(args):
    names = [module_name(a) for a in args] or [m for m in MODULES if os.path.exists(os.path.join(HERE, m + ".py"))]
    for name in names:
        if not os.path.exists(os.path.join(HERE, name + ".py")):
            sys.exit("make_stages: no module %s in %s" % (name, HERE))
    for name in names:
        module = importlib.import_module(name)
        for make in module.STAGES:
            make().write(ROOT)
        print("make_stages: %s wrote %d stages" % (name, len(module.STAGES)))


if __name__ == "__main__":
    main(sys.argv[1:])
