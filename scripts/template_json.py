"""Template files written the way the hand-made ones look: short objects and arrays on one line."""
import json
import os


def dumps(value, indent=0):
    pad = '  ' * indent
    flat = json.dumps(value, ensure_ascii=False)
    if not isinstance(value, (dict, list)) or len(flat) + len(pad) < 96:
        return flat
    if isinstance(value, dict):
        items = [f'{pad}  {json.dumps(k)}: {dumps(v, indent + 1)}' for k, v in value.items()]
        return '{\n' + ',\n'.join(items) + '\n' + pad + '}'
    items = [f'{pad}  {dumps(v, indent + 1)}' for v in value]
    return '[\n' + ',\n'.join(items) + '\n' + pad + ']'


def write_template(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        f.write(dumps(doc) + '\n')
